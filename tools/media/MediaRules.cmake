# Build rules that turn a title or a text into a generated media file. Each output is rebuilt
# only when it is missing or its command (title, colour, script) changed.
include_guard(GLOBAL)

find_program(VIMO_FFMPEG_EXECUTABLE ffmpeg REQUIRED)
find_program(VIMO_ESPEAK_EXECUTABLE espeak-ng)

# vimo_card_video(<output> TITLE <text> COLOUR <colour> [SECONDS <s>] [TONE <hz, 0 = silent>] [SIZE <WxH>])
function(vimo_card_video output)
  cmake_parse_arguments(ARG "" "TITLE;COLOUR;SECONDS;TONE;SIZE" "" ${ARGN})
  # Same defaults as the script; every argument is passed so none shifts into another's place.
  foreach(default SECONDS=2.5 TONE=440 SIZE=640x360)
    string(REPLACE "=" ";" pair ${default})
    list(GET pair 0 option)
    if(NOT DEFINED ARG_${option})
      list(GET pair 1 ARG_${option})
    endif()
  endforeach()
  set(script ${PROJECT_SOURCE_DIR}/tools/media/generate_card_video.sh)
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env FFMPEG=${VIMO_FFMPEG_EXECUTABLE}
            sh ${script} ${output} ${ARG_TITLE} ${ARG_COLOUR} ${ARG_SECONDS} ${ARG_TONE} ${ARG_SIZE}
    DEPENDS ${script}
    COMMENT "Generating video ${name}"
    VERBATIM)
endfunction()

# vimo_spoken_clip(<output> TEXT <text>)
function(vimo_spoken_clip output)
  cmake_parse_arguments(ARG "" "TEXT" "" ${ARGN})
  if(NOT VIMO_ESPEAK_EXECUTABLE)
    message(FATAL_ERROR "espeak-ng is needed for the spoken clips (Debian package espeak-ng)")
  endif()
  set(script ${PROJECT_SOURCE_DIR}/tools/media/generate_spoken_clip.sh)
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env ESPEAK=${VIMO_ESPEAK_EXECUTABLE} sh ${script} ${output} ${ARG_TEXT}
    DEPENDS ${script}
    COMMENT "Speaking ${name}"
    VERBATIM)
endfunction()

# vimo_song(<output> NOTES <hz list, 0 = rest> WORDS <text> [NOTE_SECONDS <s>] [REPEAT <n>])
function(vimo_song output)
  cmake_parse_arguments(ARG "" "WORDS;NOTE_SECONDS;REPEAT" "NOTES" ${ARGN})
  if(NOT VIMO_ESPEAK_EXECUTABLE)
    message(FATAL_ERROR "espeak-ng is needed for the songs (Debian package espeak-ng)")
  endif()
  if(NOT DEFINED ARG_NOTE_SECONDS)
    set(ARG_NOTE_SECONDS 0.45)
  endif()
  if(NOT DEFINED ARG_REPEAT)
    set(ARG_REPEAT 1)
  endif()
  list(JOIN ARG_NOTES " " notes)
  set(script ${PROJECT_SOURCE_DIR}/tools/media/generate_song.sh)
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env FFMPEG=${VIMO_FFMPEG_EXECUTABLE} ESPEAK=${VIMO_ESPEAK_EXECUTABLE}
            sh ${script} ${output} ${ARG_NOTE_SECONDS} ${ARG_REPEAT} ${notes} ${ARG_WORDS}
    DEPENDS ${script}
    COMMENT "Singing ${name}"
    VERBATIM)
endfunction()

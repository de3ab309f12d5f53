# Build rules that turn a title or a text into a generated media file. Each output is rebuilt
# only when it is missing or its command (title, colour, script) changed.
include_guard(GLOBAL)

find_program(VIMO_FFMPEG_EXECUTABLE ffmpeg REQUIRED)
find_program(VIMO_ESPEAK_EXECUTABLE espeak-ng)

# The media take minutes of processor time and come out the same in every build of a tree, so a second
# build (the sanitizers') copies them from a first one instead of making them again.
set(VIMO_DEMO_MEDIA_FROM "" CACHE PATH
    "Assets folder of another build of this tree (e.g. build/default/assets) whose generated media this build copies; empty: generate them")
if(VIMO_DEMO_MEDIA_FROM)
  get_filename_component(from "${VIMO_DEMO_MEDIA_FROM}" ABSOLUTE BASE_DIR ${CMAKE_BINARY_DIR})
  if(from STREQUAL "${CMAKE_BINARY_DIR}/assets")
    message(FATAL_ERROR "VIMO_DEMO_MEDIA_FROM is this build's own assets folder: leave it empty to generate the media")
  endif()
  set(VIMO_DEMO_MEDIA_FROM "${from}" CACHE PATH "" FORCE)
  message(STATUS "Demo media: copied from ${VIMO_DEMO_MEDIA_FROM}")
endif()

# vimo_copied_media(<output> [FILES <file>...]): the rule that makes <output> (and the FILES, given when
# <output> is a stamp) by copying them from VIMO_DEMO_MEDIA_FROM. A file missing there fails the build.
function(vimo_copied_media output)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(files ${ARG_FILES})
  if(NOT files)
    set(files ${output})
  endif()
  set(sources "")
  set(commands "")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${VIMO_ASSETS_DIR} ${file})
    list(APPEND sources ${VIMO_DEMO_MEDIA_FROM}/${relative})
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${VIMO_DEMO_MEDIA_FROM}/${relative} ${file})
  endforeach()
  if(ARG_FILES)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E touch ${output})
    set(byproducts BYPRODUCTS ${ARG_FILES})
  endif()
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output} ${commands} DEPENDS ${sources} ${byproducts}
    COMMENT "Copying media ${name} from ${VIMO_DEMO_MEDIA_FROM}" VERBATIM)
endfunction()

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
  if(VIMO_DEMO_MEDIA_FROM)
    vimo_copied_media(${output})
    return()
  endif()
  set(script ${PROJECT_SOURCE_DIR}/tools/media/generate_card_video.sh)
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env FFMPEG=${VIMO_FFMPEG_EXECUTABLE}
            sh ${script} ${output} ${ARG_TITLE} ${ARG_COLOUR} ${ARG_SECONDS} ${ARG_TONE} ${ARG_SIZE}
    DEPENDS ${script}
    COMMENT "Generating video ${name}"
    VERBATIM)
endfunction()

# Reads "<name> <rest>" lines of a list file, skipping comments; names are plain file names.
function(vimo_read_media_list file out_var)
  file(STRINGS ${file} lines ENCODING UTF-8)
  set(entries "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#.*)?$")
      continue()
    endif()
    if(NOT line MATCHES "^([A-Za-z0-9_]+)[ \t]+(.+)$")
      message(FATAL_ERROR "${file}: unreadable line '${line}'")
    endif()
    string(STRIP "${CMAKE_MATCH_2}" rest)
    list(APPEND entries "${CMAKE_MATCH_1}|${rest}")
  endforeach()
  set(${out_var} "${entries}" PARENT_SCOPE)
endfunction()

# vimo_spoken_clips(<stamps_var> LABEL <label> DIR <folder> ENTRIES <name|text>...)
# Speaks every text into <folder>/<name>.wav at one loudness. The clips are made in batches of a few
# dozen, one build step each: few processes, and the batches still run side by side.
set(VIMO_SPOKEN_BATCH_SIZE 24 CACHE STRING "Spoken clips per build step")
function(vimo_spoken_clips stamps_var)
  cmake_parse_arguments(ARG "" "LABEL;DIR" "ENTRIES" ${ARGN})
  if(NOT VIMO_ESPEAK_EXECUTABLE)
    message(FATAL_ERROR "espeak-ng is needed for the spoken clips (Debian package espeak-ng, scripts/install-deps.sh)")
  endif()
  set(script ${PROJECT_SOURCE_DIR}/tools/media/generate_spoken_clips.sh)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/spoken)
  get_property(taken GLOBAL PROPERTY VIMO_SPOKEN_CLIP_NAMES)
  set(stamps "")
  set(batch "")
  set(outputs "")
  list(LENGTH ARG_ENTRIES count)
  set(index 0)
  set(number 0)
  foreach(entry IN LISTS ARG_ENTRIES)
    math(EXPR index "${index} + 1")
    string(REGEX MATCH "^([A-Za-z0-9_-]+)\\|(.+)$" ok "${entry}")
    if(NOT ok)
      message(FATAL_ERROR "${ARG_LABEL}: unusable spoken clip '${entry}'")
    endif()
    if(CMAKE_MATCH_1 IN_LIST taken)
      message(FATAL_ERROR "${ARG_LABEL}: the spoken clip '${CMAKE_MATCH_1}' is made twice")
    endif()
    list(APPEND taken ${CMAKE_MATCH_1})
    string(APPEND batch "${CMAKE_MATCH_1}\t${CMAKE_MATCH_2}\n")
    list(APPEND outputs ${ARG_DIR}/${CMAKE_MATCH_1}.wav)
    math(EXPR full "${index} % ${VIMO_SPOKEN_BATCH_SIZE}")
    if(full EQUAL 0 OR index EQUAL count)
      set(list_file ${work}/${ARG_LABEL}_${number}.txt)
      set(stamp ${work}/${ARG_LABEL}_${number}.stamp)
      # Rewritten only when its text changed, so an unchanged batch is not spoken again.
      file(WRITE ${list_file}.new "${batch}")
      configure_file(${list_file}.new ${list_file} COPYONLY)
      if(VIMO_DEMO_MEDIA_FROM)
        vimo_copied_media(${stamp} FILES ${outputs})
      else()
        add_custom_command(OUTPUT ${stamp}
          COMMAND ${CMAKE_COMMAND} -E env ESPEAK=${VIMO_ESPEAK_EXECUTABLE} NORMALIZE=$<TARGET_FILE:normalize_loudness>
                  sh ${script} ${list_file} ${ARG_DIR} ${stamp}
          DEPENDS ${script} ${list_file} normalize_loudness
          BYPRODUCTS ${outputs}
          COMMENT "Speaking ${ARG_LABEL} clips, batch ${number}"
          VERBATIM)
      endif()
      list(APPEND stamps ${stamp})
      set(batch "")
      set(outputs "")
      math(EXPR number "${number} + 1")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY VIMO_SPOKEN_CLIP_NAMES "${taken}")
  set(${stamps_var} ${stamps} PARENT_SCOPE)
endfunction()

# vimo_effect_sounds(<stamp_var> DIR <folder>): good.wav, bad.wav and tap.wav at the clips' loudness.
function(vimo_effect_sounds stamp_var)
  cmake_parse_arguments(ARG "" "DIR" "" ${ARGN})
  set(script ${PROJECT_SOURCE_DIR}/tools/media/generate_effect_sounds.sh)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/effect_sounds.stamp)
  set(${stamp_var} ${stamp} PARENT_SCOPE)
  if(VIMO_DEMO_MEDIA_FROM)
    vimo_copied_media(${stamp} FILES ${ARG_DIR}/good.wav ${ARG_DIR}/bad.wav ${ARG_DIR}/tap.wav)
    return()
  endif()
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env FFMPEG=${VIMO_FFMPEG_EXECUTABLE} NORMALIZE=$<TARGET_FILE:normalize_loudness>
            sh ${script} ${ARG_DIR} ${stamp}
    DEPENDS ${script} normalize_loudness
    BYPRODUCTS ${ARG_DIR}/good.wav ${ARG_DIR}/bad.wav ${ARG_DIR}/tap.wav
    COMMENT "Generating the game sounds"
    VERBATIM)
endfunction()

# The colour font the pictures are drawn from, and its licence, which ships with them.
find_file(VIMO_PICTURE_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto NO_DEFAULT_PATH
          DOC "Colour font the demo pictures are rendered from")
find_file(VIMO_PICTURE_FONT_LICENSE copyright PATHS /usr/share/doc/fonts-noto-color-emoji NO_DEFAULT_PATH
          DOC "Licence of the picture font")

# vimo_picture_set(<stamp_var> CATALOGUE <file.json> DIR <folder> HEIGHT <pixels>)
# Renders every entry of the catalogue into <folder>/<name>.png, all in one build step.
function(vimo_picture_set stamp_var)
  cmake_parse_arguments(ARG "" "CATALOGUE;DIR;HEIGHT" "" ${ARGN})
  if(NOT EXISTS "${VIMO_PICTURE_FONT}" OR NOT EXISTS "${VIMO_PICTURE_FONT_LICENSE}")
    message(FATAL_ERROR "The demo pictures are drawn from the colour font NotoColorEmoji.ttf, which is missing. "
                        "Install the Debian package fonts-noto-color-emoji (scripts/install-deps.sh does), "
                        "or set VIMO_PICTURE_FONT and VIMO_PICTURE_FONT_LICENSE to the font and its licence.")
  endif()
  configure_file(${VIMO_PICTURE_FONT_LICENSE} ${ARG_DIR}/LICENSE-NotoColorEmoji.txt COPYONLY)
  file(READ ${ARG_CATALOGUE} catalogue)
  set(outputs "")
  foreach(list icons pictures)
    string(JSON count LENGTH "${catalogue}" ${list})
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${catalogue}" ${list} ${i} name)
      list(APPEND outputs ${ARG_DIR}/${name}.png)
    endforeach()
  endforeach()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/pictures.stamp)
  set(${stamp_var} ${stamp} PARENT_SCOPE)
  if(VIMO_DEMO_MEDIA_FROM)
    vimo_copied_media(${stamp} FILES ${outputs})
    return()
  endif()
  add_custom_command(OUTPUT ${stamp}
    COMMAND render_pictures ${VIMO_PICTURE_FONT} ${ARG_CATALOGUE} ${ARG_DIR} ${ARG_HEIGHT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS render_pictures ${ARG_CATALOGUE}
    BYPRODUCTS ${outputs}
    COMMENT "Rendering the demo pictures"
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
  if(VIMO_DEMO_MEDIA_FROM)
    vimo_copied_media(${output})
    return()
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

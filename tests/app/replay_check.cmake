# A headless session recorded with --record replays to the same road, log lines and end state; a
# recording cut off mid-line replays up to its last whole line; a changed product is reported.
# -DVIMO=<executable> -DASSETS=<packaged assets> -DWORK=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/loopback_assets.cmake)
file(REMOVE_RECURSE ${WORK})
loopback_assets(${ASSETS} ${WORK}/assets)

function(replay recording expected_rc)
  execute_process(COMMAND ${VIMO} --replay ${recording} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "replaying ${recording} exited with ${rc}, not ${expected_rc}:\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()
function(expect text)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the replay did not say '${text}':\n${out}")
  endif()
endfunction()

# A stretch of the road is enough to show that a replay repeats it: the start, the videos, the menus, the
# chapter screen and two games with the end video and the difficulty screen between them. Cut off there,
# the run reports only that the road was not completed.
execute_process(COMMAND ${VIMO} --headless --autoplay --frames 6500 --record ${WORK}/session.jsonl
                        --data-dir ${WORK}/data --documents-dir ${WORK}/docs --appdata-dir ${WORK}/appdata
                        --assets-dir ${WORK}/assets
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
string(REGEX MATCHALL "vimo: [^\n]*" failures "${err}")
if(NOT rc EQUAL 1 OR NOT failures STREQUAL "vimo: the autoplay road was not completed")
  message(FATAL_ERROR "the recorded run exited with ${rc}\n${err}")
endif()
foreach(scene cap1game1 DifficultySelector cap1game2)
  file(STRINGS ${WORK}/session.jsonl seen REGEX "\"name\":\"${scene}\",\"type\":\"scene\"")
  if(NOT seen)
    message(FATAL_ERROR "the recorded stretch of the road does not reach ${scene}")
  endif()
endforeach()
replay(${WORK}/session.jsonl 0 --assets-dir ${WORK}/assets)
expect("road scenes match (")
expect("end state matches")
# The online logger's switch was answered (here: off, its host is a closed port) and recorded, so
# the replay asks no host.
file(STRINGS ${WORK}/session.jsonl switch REGEX "\"type\":\"onlineLogging\"")
if(NOT switch MATCHES "\"on\":false")
  message(FATAL_ERROR "the recording lacks the online logger's switch: '${switch}'")
endif()

# Cut in the middle of a line, as a killed process leaves it.
file(STRINGS ${WORK}/session.jsonl lines LIMIT_COUNT 1500)
list(JOIN lines "\n" text)
file(WRITE ${WORK}/cut.jsonl "${text}\n{\"type\":\"fra")
replay(${WORK}/cut.jsonl 0 --assets-dir ${WORK}/assets)
expect("the recording was cut short")
expect("no end state was recorded")

# The same product with one more file.
loopback_assets(${ASSETS} ${WORK}/changed)
file(WRITE ${WORK}/changed/extra.txt "x")
replay(${WORK}/session.jsonl 1 --assets-dir ${WORK}/changed)
expect("the product digest differs from the recorded one (the assets changed)")

# A recording whose road went elsewhere: the replay names the frame.
file(READ ${WORK}/session.jsonl text)
string(REGEX MATCH "{\"f\":([0-9]+),\"name\":\"Interface_Capitol\"" first "${text}")
set(frame ${CMAKE_MATCH_1})
string(REPLACE "\"name\":\"Interface_Capitol\"" "\"name\":\"Elsewhere\"" text "${text}")
file(WRITE ${WORK}/elsewhere.jsonl "${text}")
replay(${WORK}/elsewhere.jsonl 1 --assets-dir ${WORK}/assets)
expect("road scenes differ at frame ${frame}: recorded \"Elsewhere\", replayed \"Interface_Capitol\"")
expect("the first frame that differs is ${frame}")

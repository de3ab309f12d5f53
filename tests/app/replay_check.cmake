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

execute_process(COMMAND ${VIMO} --headless --autoplay --record ${WORK}/session.jsonl --data-dir ${WORK}/data
                        --documents-dir ${WORK}/docs --appdata-dir ${WORK}/appdata --assets-dir ${WORK}/assets
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the recorded run exited with ${rc}\n${err}")
endif()
replay(${WORK}/session.jsonl 0 --assets-dir ${WORK}/assets)
expect("road scenes match (")  # the count grows with the demo road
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

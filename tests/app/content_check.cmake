# --check-content passes on the demo, and on a copy with a playlist naming a missing video, a game
# without its end video and a catalogue picture without its file names each fault and exits 1. A pack
# with a scene of an unknown kind is refused by the check and at start-up, the field named.
# -DVIMO=<executable> -DASSETS=<packaged assets> -DWORK=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/loopback_assets.cmake)
file(REMOVE_RECURSE ${WORK})
loopback_assets(${ASSETS} ${WORK}/demo)
execute_process(COMMAND ${VIMO} --check-content --pack ${WORK}/demo RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "nothing is missing")
  message(FATAL_ERROR "the demo's content check failed (${rc}):\n${out}\n${err}")
endif()

set(broken ${WORK}/broken)
loopback_assets(${ASSETS} ${broken})
file(READ ${broken}/pack.json product)
string(REPLACE "\"target\": \"c1l2\"" "\"target\": \"c1l9\"" product "${product}")
file(WRITE ${broken}/pack.json "${product}")
file(REMOVE ${broken}/c1o1g.mp4)
file(REMOVE ${broken}/pictures)
file(MAKE_DIRECTORY ${broken}/pictures)
file(GLOB pictures RELATIVE ${ASSETS}/pictures ${ASSETS}/pictures/*)
list(REMOVE_ITEM pictures mar.png)
foreach(picture IN LISTS pictures)
  file(CREATE_LINK ${ASSETS}/pictures/${picture} ${broken}/pictures/${picture} SYMBOLIC)
endforeach()
execute_process(COMMAND ${VIMO} --check-content --assets-dir ${broken} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the broken copy's content check exited with ${rc}, not 1:\n${out}\n${err}")
endif()
foreach(fault "missing video \"c1l9.mp4\", named by chapter 1, item 4"
              "missing video \"c1o1g.mp4\", named by chapter 1, item 3 (GAME cap1game1)"
              "missing picture \"pictures/mar.png\", named by the picture catalogue (mar)")
  string(FIND "${out}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the content check did not say '${fault}':\n${out}")
  endif()
endforeach()

set(unknown ${WORK}/unknown-kind)
loopback_assets(${ASSETS} ${unknown})
file(READ ${unknown}/pack.json pack)
string(REPLACE "\"kind\": \"kitchen\"" "\"kind\": \"juggling\"" pack "${pack}")
file(WRITE ${unknown}/pack.json "${pack}")
set(fault "pack.json /scenes/cap1game2/kind: unknown game kind 'juggling'")
execute_process(COMMAND ${VIMO} --check-content --pack ${unknown} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
string(FIND "${out}" "${fault}" at)
if(NOT rc EQUAL 1 OR at EQUAL -1)
  message(FATAL_ERROR "the check of a pack with an unknown kind (${rc}) did not say '${fault}':\n${out}\n${err}")
endif()
execute_process(COMMAND ${VIMO} --headless --frames 1 --pack ${unknown} --data-dir ${WORK}/data
                        --documents-dir ${WORK}/docs --appdata-dir ${WORK}/appdata
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "cannot be played:\n  ${fault}" at)
if(NOT rc EQUAL 1 OR at EQUAL -1)
  message(FATAL_ERROR "the start with a pack of an unknown kind (${rc}) was not refused with '${fault}':\n${out}\n${err}")
endif()

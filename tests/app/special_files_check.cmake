# Files the program reads that are a FIFO or a device in disguise are refused at once: a packaged
# video linked to /dev/zero or made a FIFO, a recording that is /dev/zero or a FIFO. Each run ends
# quickly, says what it refused and exits 1.
# -DVIMO=<executable> -DASSETS=<packaged assets> -DWORK=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/loopback_assets.cmake)
file(REMOVE_RECURSE ${WORK})
set(special ${WORK}/assets)
loopback_assets(${ASSETS} ${special})
file(REMOVE ${special}/logo.mp4 ${special}/c1l1.mp4)
file(CREATE_LINK /dev/zero ${special}/logo.mp4 SYMBOLIC)
execute_process(COMMAND mkfifo ${special}/c1l1.mp4 ${WORK}/recording.fifo RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
set(folders --data-dir ${WORK}/data --documents-dir ${WORK}/docs --appdata-dir ${WORK}/appdata)

# run(<expected exit code> <text in the output> <arguments...>)
function(run code text)
  execute_process(COMMAND ${VIMO} ${ARGN} TIMEOUT 120 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${rc}" STREQUAL "${code}")
    message(SEND_ERROR "vimo ${ARGN}: exit ${rc}, expected ${code}\n${out}\n${err}")
  endif()
  string(FIND "${out}${err}" "${text}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "vimo ${ARGN}: the output lacks '${text}':\n${out}\n${err}")
  endif()
endfunction()

run(1 "missing video \"logo.mp4\", named by the start-up (not a regular file)" --check-content --assets-dir ${special})
run(1 "missing video \"c1l1.mp4\", named by chapter 1, item 1 (MOVIE c1l1) (not a regular file)"
    --check-content --assets-dir ${special})
run(1 "on the autoplay road the video \"c1l1.mp4\" could not be played" --headless --autoplay --seed 1
    --assets-dir ${special} ${folders} disable_connectivity)
foreach(recording /dev/zero ${WORK}/recording.fifo)
  run(1 "vimo: ${recording} is not a recording (not a regular file)" --replay ${recording})
endforeach()

# --check-layout passes on the demo at 4:3, 16:10, 16:9 and 21:9.
# -DVIMO=<executable> -DASSETS=<packaged assets> -DWORK=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/loopback_assets.cmake)
file(REMOVE_RECURSE ${WORK})
loopback_assets(${ASSETS} ${WORK}/demo)
execute_process(COMMAND ${VIMO} --check-layout 1024x768,1280x800,1920x1080,2560x1080 --assets-dir ${WORK}/demo
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "every element fits")
  message(FATAL_ERROR "the demo's layout check failed (${rc}):\n${out}\n${err}")
endif()

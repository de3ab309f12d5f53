# --autoplay says "road completed" and exits 0 only when everything on the road played: a road
# without its videos, or whose only chapter entry names a missing video or scene, exits 1 and names
# what could not be played.
# -DVIMO=<executable> -DASSETS=<packaged assets> -DWORK=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/loopback_assets.cmake)
file(REMOVE_RECURSE ${WORK})

# road(<name> <expected exit code> <texts on standard error...>): plays the road on ${WORK}/<name>.
function(road name code)
  execute_process(COMMAND ${VIMO} --headless --autoplay --seed 1 --data-dir ${WORK}/${name}-data
                          --documents-dir ${WORK}/${name}-docs --appdata-dir ${WORK}/${name}-appdata
                          --assets-dir ${WORK}/${name} disable_connectivity
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL code)
    message(SEND_ERROR "the road on ${name} exited with ${rc}, not ${code}:\n${out}\n${err}")
  endif()
  if(code EQUAL 0 AND NOT out MATCHES "road completed")
    message(SEND_ERROR "the road on ${name} did not say it was completed:\n${out}")
  elseif(NOT code EQUAL 0 AND out MATCHES "road completed")
    message(SEND_ERROR "the road on ${name} said it was completed:\n${out}")
  endif()
  foreach(text IN LISTS ARGN)
    string(FIND "${err}" "${text}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "the road on ${name} did not say '${text}':\n${err}")
    endif()
  endforeach()
endfunction()

# Every video gone.
loopback_assets(${ASSETS} ${WORK}/no-videos)
file(GLOB videos ${WORK}/no-videos/*.mp4)
file(REMOVE ${videos})
road(no-videos 1 "on the autoplay road the video \"logo.mp4\" could not be played"
     "on the autoplay road the video \"c1l1.mp4\" could not be played")

# One chapter of one entry that names what is not there.
foreach(case "missing-video|MOVIE|c9l9|the video \"c9l9.mp4\" could not be played"
             "missing-scene|GAME|cap9game9|the scene \"cap9game9\" does not exist")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 type)
  list(GET case 2 target)
  list(GET case 3 failure)
  loopback_assets(${ASSETS} ${WORK}/${name})
  file(READ ${WORK}/${name}/pack.json product)
  string(JSON product SET "${product}" chapters
         "[[{\"type\": \"${type}\", \"target\": \"${target}\", \"subType\": \"NONE\"}]]")
  file(WRITE ${WORK}/${name}/pack.json "${product}")
  road(${name} 1 "on the autoplay road ${failure}")
endforeach()

# Runs the app on bad command lines, a bad product file and files that are a FIFO or a device in
# disguise: each ends quickly with its exit code and one clear message, never with a crash, a hang
# or a silent success.
# -DVIMO=<executable> -DASSETS=<packaged assets> -DWORK=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/loopback_assets.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/assets)
file(WRITE ${WORK}/assets/pack.json
     "{\"chapters\": [], \"deployment\": {\"saveFileKey\": \"short\", \"connectivity\": {}}}")
set(folders --data-dir ${WORK}/data --documents-dir ${WORK}/docs --appdata-dir ${WORK}/appdata)

# expect(<exit code> <text in the output> <arguments...>)
function(expect code text)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          SDL_VIDEODRIVER=no-such-driver ${VIMO} ${ARGN} ${folders}
                  TIMEOUT 120 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${rc}" STREQUAL "${code}")
    message(SEND_ERROR "vimo ${ARGN}: exit ${rc}, expected ${code}\n${out}\n${err}")
  endif()
  string(FIND "${out}${err}" "${text}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "vimo ${ARGN}: the output lacks '${text}':\n${out}\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

expect(1 "vimo: Scene 'NoSuchScene' is not registered" --headless --scene NoSuchScene)
expect(1 "\"deployment.saveFileKey\" must be 8 printable ASCII characters (it has 5)" --headless
       --assets-dir ${WORK}/assets)

# expect_product(<product file> <message>): the start stops on the file with exit 1 and one line that
# names the field.
function(expect_product product text)
  file(WRITE ${WORK}/assets/pack.json "${product}")
  expect(1 "${text}" --headless --assets-dir ${WORK}/assets)
  string(STRIP "${err}" err)
  if(err MATCHES "\n")
    message(SEND_ERROR "product ${product}: more than one line:\n${err}")
  endif()
endfunction()
set(hosts "\"publisherHost\": \"p\", \"noContentHost\": \"n\", \"captivePortalHost\": \"c\",
           \"traceHost\": \"t\", \"statusFileHost\": \"s\", \"plainCheckHost\": \"h\"")
expect_product("{\"PRODUCT_NAME\": 1e999}" "has a number out of range at \"PRODUCT_NAME\" (line 1, column 22)")
expect_product("{\"SETTINGS_FILE_NAME\": \"../../../escaped\"}" "\"SETTINGS_FILE_NAME\" must be a plain file name")
expect_product("{\"deployment\": {\"saveFileKey\": \"\\u0000\\u0000\\u0000\\u0000\\u0000\\u0000\\u0000\\u0000\"}}"
               "\"deployment.saveFileKey\" must be 8 printable ASCII characters (it has 8 bytes, not all printable")
expect_product("{\"deployment\": {\"saveFileKey\": \"abcdefgh\", \"connectivity\": {${hosts}},
                \"onlineLogging\": {\"apiServerHost\": 5}}}"
               "\"deployment.onlineLogging.apiServerHost\" must be a text")
expect(2 "--seconds expects seconds from 0 to" --headless --seconds nan)
expect(2 "--seconds expects seconds from 0 to" --headless --seconds 1e300)
expect(2 "--resolution expects a width and a height from 1 to" --resolution 0x0)
expect(2 "--resolution expects a width and a height from 1 to" --resolution -800x600)
expect(0 "no display could be opened" --scene Interface --frames 2)
# Runs that cannot do what they were asked say so instead of ending with 0.
expect(1 "vimo: cannot write the recording /dev/full: No space left on device" --headless --frames 2
       --record /dev/full)
expect(2 "--at 100 is after the end of the run (--seconds 3): the screenshot would never be taken"
       --screenshot ${WORK}/x.png --at 100 --seconds 3)
expect(1 "no screenshot was written to ${WORK}/x.png: a headless run shows nothing" --headless --frames 2
       --screenshot ${WORK}/x.png)
# An empty value is kept as an argument only when quoted.
foreach(flag --data-dir --assets-dir --record)
  execute_process(COMMAND ${VIMO} --headless --frames 2 ${flag} "" RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "${flag} expects a (folder|file name), got ''")
    message(SEND_ERROR "vimo ${flag} '': exit ${rc}\n${err}")
  endif()
endforeach()

# A packaged video linked to /dev/zero and one that is a FIFO; recordings that are either.
set(special ${WORK}/special)
loopback_assets(${ASSETS} ${special})
file(REMOVE ${special}/logo.mp4 ${special}/c1l1.mp4)
file(CREATE_LINK /dev/zero ${special}/logo.mp4 SYMBOLIC)
execute_process(COMMAND mkfifo ${special}/c1l1.mp4 ${WORK}/recording.fifo RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
expect(1 "missing video \"logo.mp4\", named by the start-up (not a regular file)" --check-content
       --assets-dir ${special})
expect(1 "missing video \"c1l1.mp4\", named by chapter 1, item 1 (MOVIE c1l1) (not a regular file)"
       --check-content --assets-dir ${special})
expect(1 "on the autoplay road the video \"c1l1.mp4\" could not be played" --headless --autoplay --seed 1
       --assets-dir ${special} disable_connectivity)
foreach(recording /dev/zero ${WORK}/recording.fifo)
  expect(1 "vimo: ${recording} is not a recording (not a regular file)" --replay ${recording})
endforeach()

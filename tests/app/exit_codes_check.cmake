# Runs the app on bad command lines and a bad product file: each ends with its exit code and one
# clear message, never with a crash or a silent success.
# -DVIMO=<executable> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/assets)
file(WRITE ${WORK}/assets/product.json
     "{\"chapters\": [], \"deployment\": {\"saveFileKey\": \"short\", \"connectivity\": {}}}")
set(folders --data-dir ${WORK}/data --documents-dir ${WORK}/docs --appdata-dir ${WORK}/appdata)

# expect(<exit code> <text on standard error> <arguments...>)
function(expect code text)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          SDL_VIDEODRIVER=no-such-driver ${VIMO} ${ARGN} ${folders}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${rc}" STREQUAL "${code}")
    message(SEND_ERROR "vimo ${ARGN}: exit ${rc}, expected ${code}\n${err}")
  endif()
  string(FIND "${err}" "${text}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "vimo ${ARGN}: standard error lacks '${text}':\n${err}")
  endif()
endfunction()

expect(1 "vimo: Scene 'NoSuchScene' is not registered" --headless --scene NoSuchScene)
expect(1 "\"deployment.saveFileKey\" must be 8 ASCII characters (it has 5)" --headless --assets-dir ${WORK}/assets)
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

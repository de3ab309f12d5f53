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
  set(err "${err}" PARENT_SCOPE)
endfunction()

expect(1 "vimo: Scene 'NoSuchScene' is not registered" --headless --scene NoSuchScene)
expect(1 "\"deployment.saveFileKey\" must be 8 printable ASCII characters (it has 5)" --headless
       --assets-dir ${WORK}/assets)

# expect_product(<product file> <message>): the start stops on the file with exit 1 and one line that
# names the field.
function(expect_product product text)
  file(WRITE ${WORK}/assets/product.json "${product}")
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

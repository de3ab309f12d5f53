# loopback_assets(<packaged assets> <folder>): the product's assets linked into <folder>, with a
# product file whose connectivity hosts are a closed port on this machine, so a test run of the
# program never reaches the hosts a deployment names.
function(loopback_assets source folder)
  file(MAKE_DIRECTORY ${folder})
  file(GLOB entries RELATIVE ${source} ${source}/*)
  foreach(entry IN LISTS entries)
    if(NOT entry STREQUAL "pack.json")
      file(CREATE_LINK ${source}/${entry} ${folder}/${entry} SYMBOLIC)
    endif()
  endforeach()
  file(READ ${source}/pack.json product)
  string(REGEX REPLACE "(\"[A-Za-z]+Host\": *)\"[^\"]*\"" "\\1\"127.0.0.1:9\"" product "${product}")
  file(WRITE ${folder}/pack.json "${product}")
endfunction()

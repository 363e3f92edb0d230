# Installs the build BUILD_DIR into a fresh prefix under WORK_DIR, configures
# and builds the consumer project of this folder against that prefix alone,
# and runs it on the example elastic pile: the program must print status 0
# and the report must hold the results.  CONSUMER_FLAGS: compile and link
# flags of the consumer (the sanitizers of a sanitizer build).
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "run_consumer.cmake needs -D${var}=...")
  endif()
endforeach()

function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(step_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(install_args --install ${BUILD_DIR} --prefix ${prefix})
if(CONFIG)
  list(APPEND install_args --config ${CONFIG})
endif()
run_step("Installing the engine" ${CMAKE_COMMAND} ${install_args})

# Only the installed tree is searched: the package registry and the system
# folders are left out, so that nothing but this installation can be found.
run_step("Configuring the consumer project"
         ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/package_consumer -B ${WORK_DIR}/build
         -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
         -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_PACKAGE_NO_SYSTEM_PATHS=ON
         "-DCMAKE_C_FLAGS=${CONSUMER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}")
run_step("Building the consumer project" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)

file(MAKE_DIRECTORY ${WORK_DIR}/run)
configure_file(${SOURCE_DIR}/examples/elastic_pile.lp10 ${WORK_DIR}/run/pile.lp10 COPYONLY)
file(WRITE ${WORK_DIR}/run/NAMES.DAT "pile.lp10\npile.out\npile.plt\npile.msg\n")
execute_process(COMMAND ${WORK_DIR}/build/torvi_consumer WORKING_DIRECTORY ${WORK_DIR}/run
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Status 0\n")
  message(FATAL_ERROR "The consumer program ended with ${rc}, printing:\n${out}\n${err}")
endif()
file(READ ${WORK_DIR}/run/pile.out report)
string(FIND "${report}" "The analysis ended normally." ended)
if(ended EQUAL -1)
  message(FATAL_ERROR "The report of the consumer's run does not end normally")
endif()
message(STATUS "Installed into ${prefix}; the consumer project found the package, linked it and ran the example")

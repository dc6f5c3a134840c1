# Registration of automation servers built in this tree.
#
# The build tree keeps its own class registry, ${TAMLOR_CLASS_REGISTRY_FILE};
# a program started from the build tree finds the built servers when the
# environment variable TAMLOR_CLASS_REGISTRY names that file.
set(TAMLOR_CLASS_REGISTRY_FILE ${TAMLOR_OUT_DIR}/class-registry
    CACHE INTERNAL "The build tree's class registry")

# tamlor_register_server(<target> [REGISTRY <file>])
# Registers the shared-library target after every build of it by running
# tamlor-register on the built file.
function(tamlor_register_server target)
  cmake_parse_arguments(ARG "" "REGISTRY" "" ${ARGN})
  if(NOT ARG_REGISTRY)
    set(ARG_REGISTRY ${TAMLOR_CLASS_REGISTRY_FILE})
  endif()
  add_dependencies(${target} tamlor-register)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env TAMLOR_CLASS_REGISTRY=${ARG_REGISTRY}
            $<TARGET_FILE:tamlor-register> $<TARGET_FILE:${target}>
    COMMENT "Registering ${target} in ${ARG_REGISTRY}"
    VERBATIM)
endfunction()

# Registration of automation servers built in this tree.
#
# The build tree keeps its own class registry, ${TAMLOR_CLASS_REGISTRY_FILE};
# a program started from the build tree finds the built servers when the
# environment variable TAMLOR_CLASS_REGISTRY names that file.
set(TAMLOR_CLASS_REGISTRY_FILE ${TAMLOR_OUT_DIR}/class-registry
    CACHE INTERNAL "The build tree's class registry")

set(TAMLOR_SERVER_EXPORTS_MAP ${CMAKE_CURRENT_LIST_DIR}/server_exports.map
    CACHE INTERNAL "The export list of server libraries")

# tamlor_server_exports(<target>)
# Lets the shared-library target export only the server entry points and the
# version data (server_exports.map), whatever its code and libraries declare.
function(tamlor_server_exports target)
  target_link_options(${target} PRIVATE "LINKER:--version-script=${TAMLOR_SERVER_EXPORTS_MAP}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${TAMLOR_SERVER_EXPORTS_MAP})
endfunction()

# tamlor_register_server(<target> [REGISTRY <file>])
# Registers the shared-library target after every build of it by running
# tamlor-register on the built file; the target exports only the entry points.
function(tamlor_register_server target)
  cmake_parse_arguments(ARG "" "REGISTRY" "" ${ARGN})
  if(NOT ARG_REGISTRY)
    set(ARG_REGISTRY ${TAMLOR_CLASS_REGISTRY_FILE})
  endif()
  tamlor_server_exports(${target})
  add_dependencies(${target} tamlor-register)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env TAMLOR_CLASS_REGISTRY=${ARG_REGISTRY}
            $<TARGET_FILE:tamlor-register> $<TARGET_FILE:${target}>
    COMMENT "Registering ${target} in ${ARG_REGISTRY}"
    VERBATIM)
endfunction()

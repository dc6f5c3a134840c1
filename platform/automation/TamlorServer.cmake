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

# tamlor_install_server(<target> [<subfolder>])
# Installs the server into ${TAMLOR_INSTALL_LIBDIR} (or a subfolder of it) and
# enters it in the class registry that ships with the installed program.
function(tamlor_install_server target)
  set(folder ${TAMLOR_INSTALL_LIBDIR})
  set(relative "")
  if(ARGC GREATER 1 AND NOT "${ARGV1}" STREQUAL "")
    set(folder ${TAMLOR_INSTALL_LIBDIR}/${ARGV1})
    set(relative ${ARGV1}/)
  endif()
  install(TARGETS ${target} LIBRARY DESTINATION ${folder})
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  get_target_property(prefix ${target} PREFIX)
  if(NOT prefix AND NOT prefix STREQUAL "")
    set(prefix ${CMAKE_SHARED_LIBRARY_PREFIX})
  endif()
  get_target_property(suffix ${target} SUFFIX)
  if(NOT suffix)
    set(suffix ${CMAKE_SHARED_LIBRARY_SUFFIX})
  endif()
  set_property(GLOBAL APPEND PROPERTY TAMLOR_INSTALLED_SERVERS "${relative}${prefix}${name}${suffix}")
endfunction()

# tamlor_install_class_registry()
# Called once every server is declared: writes
# ${TAMLOR_INSTALL_LIBDIR}/class-registry at install time from the build
# tree's registry, keeping only the records of installed servers, with their
# files relative to the registry (the installed tree may be moved as a whole).
function(tamlor_install_class_registry)
  get_property(servers GLOBAL PROPERTY TAMLOR_INSTALLED_SERVERS)
  install(CODE "
    cmake_policy(SET CMP0057 NEW)
    set(_servers \"${servers}\")
    set(_out_dir \"${TAMLOR_OUT_DIR}/\")
    file(STRINGS \"${TAMLOR_CLASS_REGISTRY_FILE}\" _lines)
    set(_header \"\")
    set(_records \"\")
    set(_found \"\")
    set(_names \"\")
    # The latest record of a ProgID or library name wins: a class or library id
    # changed since an earlier build leaves an older record behind.
    list(REVERSE _lines)
    foreach(_line IN LISTS _lines)
      if(_line MATCHES \"^#\")
        set(_header \"\${_line}\\n\${_header}\")
        continue()
      endif()
      string(REPLACE \"\\t\" \";\" _fields \"\${_line}\")
      list(LENGTH _fields _n)
      if(NOT _n EQUAL 5)
        continue()
      endif()
      list(GET _fields 0 _kind)
      list(GET _fields 2 _name)
      string(TOLOWER \"\${_kind} \${_name}\" _key)
      if(_key IN_LIST _names)
        continue()
      endif()
      list(APPEND _names \"\${_key}\")
      list(GET _fields 4 _file)
      string(FIND \"\${_file}\" \"\${_out_dir}\" _at)
      if(NOT _at EQUAL 0)
        continue()
      endif()
      string(LENGTH \"\${_out_dir}\" _skip)
      string(SUBSTRING \"\${_file}\" \${_skip} -1 _relative)
      if(NOT _relative IN_LIST _servers)
        continue()
      endif()
      list(REMOVE_AT _fields 4)
      list(APPEND _fields \"\${_relative}\")
      string(REPLACE \";\" \"\\t\" _line \"\${_fields}\")
      set(_records \"\${_line}\\n\${_records}\")
      list(APPEND _found \"\${_relative}\")
    endforeach()
    set(_registry \"\${_header}\${_records}\")
    foreach(_server IN LISTS _servers)
      if(NOT _server IN_LIST _found)
        message(FATAL_ERROR \"The build's class registry has no record of \${_server}: build before installing\")
      endif()
    endforeach()
    set(_target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TAMLOR_INSTALL_LIBDIR}/class-registry\")
    message(STATUS \"Installing: \${_target}\")
    file(WRITE \"\${_target}\" \"\${_registry}\")
  ")
endfunction()

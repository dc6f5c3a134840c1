# The selvan8 tests load the built library by file (never linking it) and
# give it a data folder with a small verb database built from data/verbs and
# small lookup files (extra information, translations) built from data/lookup.
file(GLOB SELVAN8_TEST_VERB_LISTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/data/verbs/*.txt)
file(GLOB_RECURSE SELVAN8_TEST_LOOKUP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/data/lookup/*)
set(SELVAN8_TEST_DATA_FOLDER ${CMAKE_CURRENT_BINARY_DIR}/selvan8-data)
add_custom_command(
  OUTPUT ${SELVAN8_TEST_DATA_FOLDER}/verb.db
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SELVAN8_TEST_DATA_FOLDER}
  COMMAND tamlor-verbdb --output ${SELVAN8_TEST_DATA_FOLDER}/verb.db ${SELVAN8_TEST_VERB_LISTS}
  DEPENDS tamlor-verbdb ${SELVAN8_TEST_VERB_LISTS}
  COMMENT "Building the verb database of the selvan8 tests"
  VERBATIM)
add_custom_command(
  OUTPUT ${SELVAN8_TEST_DATA_FOLDER}/extra.key ${SELVAN8_TEST_DATA_FOLDER}/trans.key
  COMMAND lookupbuild ${CMAKE_CURRENT_LIST_DIR}/data/lookup ${SELVAN8_TEST_DATA_FOLDER}
  DEPENDS lookupbuild ${SELVAN8_TEST_LOOKUP_SOURCES}
  COMMENT "Building the lookup files of the selvan8 tests"
  VERBATIM)
add_custom_target(selvan8_test_data DEPENDS ${SELVAN8_TEST_DATA_FOLDER}/verb.db
                  ${SELVAN8_TEST_DATA_FOLDER}/extra.key ${SELVAN8_TEST_DATA_FOLDER}/trans.key)
add_dependencies(selvan8_tests selvan8 selvan8_test_data)
target_compile_definitions(selvan8_tests PRIVATE
  SELVAN8_SERVER_FILE="$<TARGET_FILE:selvan8>"
  SELVAN8_TEST_DATA_FOLDER="${SELVAN8_TEST_DATA_FOLDER}/"
  TAMLOR_TRANSLATION_SOURCES="${PROJECT_SOURCE_DIR}/data/translations")

# The library exports its entry points and nothing else.
add_test(NAME Selvan8Exports.OnlyTheEntryPoints
         COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:selvan8> -DNM=${CMAKE_NM}
                 -P ${CMAKE_CURRENT_LIST_DIR}/exports.cmake)

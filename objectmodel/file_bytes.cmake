# tamlor_file_bytes(FILE VAR): sets VAR_BYTES to the file's bytes as a C array
# initialiser ("0x3c,0x21,...,") and VAR_SIZE to their number.
function(tamlor_file_bytes file var)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" len)
  math(EXPR size "${len} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(${var}_BYTES "${bytes}" PARENT_SCOPE)
  set(${var}_SIZE ${size} PARENT_SCOPE)
endfunction()

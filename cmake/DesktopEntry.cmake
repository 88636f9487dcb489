# Writes an edition's desktop entry at install time, from its template in packaging/, with the
# installed game's absolute path: a desktop's launcher does not search the user's PATH, which
# often lacks the prefix's bin/ (~/.local/bin above all).
#
#   cmake -DTEMPLATE=packaging/org.zilun.idiom.desktop -DPREFIX=DIR [-DDESTDIR=DIR] -P this-file
#
# The entry goes to DESTDIR/PREFIX/share/applications/ and names PREFIX/bin/zilun.
cmake_path(ABSOLUTE_PATH PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
string(REGEX REPLACE "/$" "" prefix "${prefix}")
set(program "${prefix}/bin/zilun")
# Quoted as an Exec line's argument (\ " ` $ escaped), then as a desktop file's string value
# (\ escaped again), and % doubled, since it starts a field code.
foreach(char "\\" "\"" "`" "$")
    string(REPLACE "${char}" "\\${char}" program "${program}")
endforeach()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")
file(READ "${TEMPLATE}" entry)
string(REPLACE "@ZILUN_PROGRAM@" "\"${program}\"" entry "${entry}")
get_filename_component(name "${TEMPLATE}" NAME)
set(destination "${DESTDIR}${prefix}/share/applications")
message(STATUS "Installing: ${destination}/${name}")
file(MAKE_DIRECTORY "${destination}")
file(WRITE "${destination}/${name}" "${entry}")

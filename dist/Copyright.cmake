# Writes the package's machine-readable copyright file (Debian's copyright format 1.0) to
# ${DIST_OUT}/copyright, from the font lists dist/CMakeLists.txt read off the manifest: the project's own terms (LICENSE) for the game and its generated pack,
# then, for every font the pack links to and the font its art is lettered in, the copyright and
# licence of that font as its Debian package states them (the licence files in assets/).
set(LICENSE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)
set(ASSETS_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LICENSE_FILE}
             ${PURRZAP_ASSET_MANIFEST})
string(ASCII 30 paragraphBreak)

# One paragraph per list element; semicolons are kept as <semicolon>.
function(read_paragraphs file out)
    file(READ ${file} text)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REGEX REPLACE "\n[ \t]*\n" "${paragraphBreak}" text "${text}")
    string(REPLACE "${paragraphBreak}" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A field with its continuation lines, without the name.
function(field_of paragraph name out)
    set(value)
    if(paragraph MATCHES "(^|\n)${name}:([^\n]*(\n[ \t][^\n]*)*)")
        set(value "${CMAKE_MATCH_2}")
    endif()
    string(STRIP "${value}" value)
    string(REGEX REPLACE "[ \t]+\n" "\n" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# From a font package's copyright file: the copyright of its fonts (the "Files: *" paragraph),
# the name of their licence, and that licence's text as a stand-alone paragraph.
function(font_terms licenceFile copyrightOut licenceOut textOut)
    read_paragraphs(${licenceFile} paragraphs)
    set(fonts)
    foreach(p IN LISTS paragraphs)
        if(p MATCHES "^Files: \\*\n")
            set(fonts "${p}")
        endif()
    endforeach()
    if(NOT fonts)
        message(FATAL_ERROR "${licenceFile}: no 'Files: *' paragraph for the fonts themselves")
    endif()
    field_of("${fonts}" Copyright copyright)
    field_of("${fonts}" License licence)
    string(REGEX MATCH "^[^\n]*" name "${licence}")
    set(text)
    if(licence MATCHES "\n")
        # Given in the paragraph itself.
        set(text "License: ${licence}")
    else()
        foreach(p IN LISTS paragraphs)
            string(REGEX MATCH "^[^\n]*" first "${p}")
            if(first STREQUAL "License: ${name}")
                set(text "${p}")
            endif()
        endforeach()
    endif()
    if(NOT text)
        message(FATAL_ERROR "${licenceFile}: no text for the licence '${name}'")
    endif()
    set(${copyrightOut} "${copyright}" PARENT_SCOPE)
    set(${licenceOut} "${name}" PARENT_SCOPE)
    set(${textOut} "${text}" PARENT_SCOPE)
endfunction()

# The project's terms: the MIT (Expat) text of LICENSE, as a licence paragraph.
file(READ ${LICENSE_FILE} licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" ignored "${licence}")
set(projectCopyright "${CMAKE_MATCH_1}")
string(REGEX MATCH "Permission is hereby granted.*IN THE\nSOFTWARE\\." expat "${licence}")
if(NOT projectCopyright OR NOT expat)
    message(FATAL_ERROR "LICENSE: no 'Copyright (c)' line or MIT terms found")
endif()
string(REGEX REPLACE "\n\n" "\n.\n" expat "${expat}")
string(REPLACE "\n" "\n " expat "${expat}")

set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Purrzap
Upstream-Contact: ${PURRZAP_CONTACT}
Source: ${PURRZAP_HOMEPAGE}

Files: *
Copyright: ${projectCopyright}
License: Expat
Comment: The game and the placeholder asset pack its build generates (the art,
 sounds, music and videos under usr/share/purrzap, the icons).
")
set(texts "License: Expat\n ${expat}")
set(named Expat)

# The fonts the pack links to, grouped by the package they come from.
set(licenceFiles ${FONT_LICENCES})
list(REMOVE_DUPLICATES licenceFiles)
foreach(font IN ZIP_LISTS FONT_FILES FONT_SOURCES FONT_LICENCES)
    list(APPEND files_${font_2} usr/share/purrzap/${font_0})
    list(APPEND sources_${font_2} ${font_1})
endforeach()

function(add_terms filesField licenceFile comment)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ASSETS_SOURCE}/${licenceFile})
    font_terms(${ASSETS_SOURCE}/${licenceFile} fontCopyright name text)
    set(extraCopyright)
    set(licenceField "${name}")
    if(filesField MATCHES "\\.png$")
        # The art is the project's, with the font's letters painted on it.
        set(extraCopyright "${projectCopyright}\n ")
        set(licenceField "Expat and ${name}")
    endif()
    string(APPEND copyright "
Files: ${filesField}
Copyright: ${extraCopyright}${fontCopyright}
License: ${licenceField}
Comment: ${comment}
")
    list(FIND named "${name}" known)
    if(known EQUAL -1)
        string(APPEND texts "\n\n${text}")
        list(APPEND named "${name}")
    endif()
    set(copyright "${copyright}" PARENT_SCOPE)
    set(texts "${texts}" PARENT_SCOPE)
    set(named "${named}" PARENT_SCOPE)
endfunction()

foreach(licenceFile IN LISTS licenceFiles)
    string(REGEX REPLACE "\\.LICENSE$" "" package "${licenceFile}")
    list(REMOVE_DUPLICATES sources_${licenceFile})
    list(JOIN files_${licenceFile} "\n " filesField)
    list(JOIN sources_${licenceFile} ", " sources)
    add_terms("${filesField}" ${licenceFile}
              "Links to ${sources}\n of the Debian package ${package}, which this package depends on.")
endforeach()

file(STRINGS ${PURRZAP_ASSET_MANIFEST} letteringLine REGEX "^lettering ")
string(REGEX REPLACE "[ \t]+" ";" fields "${letteringLine}")
list(GET fields 1 lettering)
list(GET fields 2 letteringLicence)
string(REGEX REPLACE "\\.LICENSE$" "" letteringPackage "${letteringLicence}")
add_terms("usr/share/purrzap/*.png" ${letteringLicence}
          "The words on the art are painted in ${lettering}\n of the Debian package ${letteringPackage} when the pack is generated.")

string(REPLACE "<semicolon>" ";" texts "${texts}")
file(WRITE ${DIST_OUT}/copyright.new "${copyright}\n${texts}\n")
# Rewritten only when it changes, so the package is not rebuilt for nothing.
file(COPY_FILE ${DIST_OUT}/copyright.new ${DIST_OUT}/copyright ONLY_IF_DIFFERENT)
file(REMOVE ${DIST_OUT}/copyright.new)

# SPDX-License-Identifier: MIT
# Writes the service worker: the page's files, those it keeps only for a page that runs
# the JavaScript core (LATER), and the version and a digest of all their contents that
# name its cache.
# Run as: cmake -DTEMPLATE=sw.js.in -DOUTPUT=sw.js -DFENDREL_VERSION=1.2 -DFILES="a;b" -DLATER=c -P webcache.cmake
set(contents "")
foreach(file IN LISTS FILES LATER)
    file(SHA256 ${file} digest)
    string(APPEND contents ${digest})
endforeach()
string(SHA256 FENDREL_WEB_DIGEST "${contents}")
string(SUBSTRING ${FENDREL_WEB_DIGEST} 0 16 FENDREL_WEB_DIGEST)
list(TRANSFORM FILES REPLACE "(.+)" "'\\1'" OUTPUT_VARIABLE files)
list(TRANSFORM LATER REPLACE "(.+)" "'\\1'" OUTPUT_VARIABLE later)
list(JOIN files ", " FENDREL_WEB_FILES)
set(FENDREL_WEB_FILES "'./', ${FENDREL_WEB_FILES}")
list(JOIN later ", " FENDREL_WEB_LATER)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)

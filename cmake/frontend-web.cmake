# SPDX-License-Identifier: MIT
# The browser front end: one static site in site/, with the program as fendrel.wasm
# and the page's script fendrel.js, its page, stylesheet, web app manifest, icons and
# a service worker that keeps all of them for offline use; and the site as a zip
# beside it.
add_library(fendrel_web STATIC
    view/web/anzeigelabel.cpp
    view/web/decimalseparator.cpp
    view/web/errordialog.cpp
    view/web/fendrelwindow.cpp)
target_link_libraries(fendrel_web PUBLIC fendrel_exercise)

set(site ${CMAKE_CURRENT_BINARY_DIR}/site)
# A module of its own, without Emscripten's loader: the page's script loads it and
# gives it what it imports (view/web/page.h), which the linker need not find.
add_executable(fendrel app/webmain.cpp app/webheap.cpp)
target_link_libraries(fendrel PRIVATE fendrel_web)
set_target_properties(fendrel PROPERTIES SUFFIX .wasm RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(fendrel PRIVATE --no-entry -sSTANDALONE_WASM -sERROR_ON_UNDEFINED_SYMBOLS=0
    -sWARN_ON_UNDEFINED_SYMBOLS=0 -sMALLOC=none -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=262144 -sTOTAL_STACK=65536)

# The page's script, its three parts minified into one, in a function of its own, and
# told the module's digest.
set(scripts view/web/pagestart.js view/web/keypad.js view/web/page.js)
list(TRANSFORM scripts PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
find_program(TERSER terser REQUIRED)
add_custom_command(OUTPUT ${site}/fendrel.js
    COMMAND ${CMAKE_COMMAND} -DTERSER=${TERSER} -DMODULE=$<TARGET_FILE:fendrel> -DOUTPUT=${site}/fendrel.js
            "-DSCRIPTS=${scripts}" -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/pagescript.cmake
    DEPENDS fendrel ${scripts} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/pagescript.cmake VERBATIM)

# The page with its stylesheet inside, its web app manifest, and the icons made from
# the same SVG as the desktops': the SVG itself for every size, and a PNG of 192
# pixels for the systems that want one, its bytes packed as tightly as zopflipng
# can without changing a pixel.
set(web ${CMAKE_CURRENT_SOURCE_DIR}/data/web)
set(svg ${CMAKE_CURRENT_SOURCE_DIR}/data/${FENDREL_APP_ID}.svg)
set(page index.html manifest.webmanifest ${FENDREL_APP_ID}.svg icon-192.png)
list(TRANSFORM page PREPEND ${site}/ OUTPUT_VARIABLE page_files)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ZOPFLIPNG zopflipng REQUIRED)
add_custom_command(OUTPUT ${page_files}
    COMMAND ${PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/inlinestyle.py ${web}/index.html ${web}/fendrel.css
            ${site}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${web}/manifest.webmanifest ${svg} ${site}
    COMMAND ${RSVG_CONVERT} -w 192 -h 192 ${svg} -o icon-192-drawn.png
    COMMAND ${ZOPFLIPNG} -y --iterations=15 --filters=0me icon-192-drawn.png ${site}/icon-192.png
    DEPENDS ${web}/index.html ${web}/fendrel.css ${web}/manifest.webmanifest ${svg}
            ${CMAKE_CURRENT_SOURCE_DIR}/cmake/inlinestyle.py VERBATIM)
set(files fendrel.js fendrel.wasm ${page})
add_custom_command(OUTPUT ${site}/sw.js
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${web}/sw.js.in -DOUTPUT=sw.js -DFENDREL_VERSION=${PROJECT_VERSION} "-DFILES=${files}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/webcache.cmake
    DEPENDS fendrel ${site}/fendrel.js ${page_files} ${web}/sw.js.in ${CMAKE_CURRENT_SOURCE_DIR}/cmake/webcache.cmake
    WORKING_DIRECTORY ${site} VERBATIM)

# What a static web host needs, and nothing else: the zip holds exactly the files of
# site/, in a fixed order and with fixed times, so that it is the same for the same
# source.
set(zip ${CMAKE_CURRENT_BINARY_DIR}/fendrel-${PROJECT_VERSION}-web.zip)
list(TRANSFORM files PREPEND ${site}/ OUTPUT_VARIABLE site_files)
add_custom_command(OUTPUT ${zip}
    COMMAND ${FENDREL_ZIP} ${zip} ${site_files} ${site}/sw.js
    DEPENDS ${site}/sw.js ${CMAKE_CURRENT_SOURCE_DIR}/cmake/zip.py VERBATIM)
add_custom_target(fendrel_site ALL DEPENDS ${zip})

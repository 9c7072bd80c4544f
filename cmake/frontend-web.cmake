# SPDX-License-Identifier: MIT
# The browser front end: one static site in site/, with the program as fendrel.wasm and,
# for browsers that run no WebAssembly, the same module as JavaScript in fendrel-core.js;
# its page (stylesheet and script inside), web app manifest, icons and a service worker
# that keeps them for offline use; and the site as a zip beside it.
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
# binaryen's size optimisation once more, after Emscripten's own: some 130 bytes less,
# still with no feature beyond WebAssembly's first version.
find_program(WASM_OPT wasm-opt REQUIRED)
add_custom_command(TARGET fendrel POST_BUILD COMMAND ${WASM_OPT} -Oz --mvp-features $<TARGET_FILE:fendrel> -o $<TARGET_FILE:fendrel>
    VERBATIM)

# The module as JavaScript: binaryen's translation of the very bytes of fendrel.wasm,
# with the same imports and exports, optimised for speed (an engine without a JIT
# runs it; it comes out no larger) and minified; the one function it defines, which
# takes the imports and gives the exports, named for the page.
find_program(WASM2JS wasm2js REQUIRED)
find_program(TERSER terser REQUIRED)
add_custom_command(OUTPUT ${site}/fendrel-core.js
    COMMAND ${WASM2JS} --emscripten -O3 $<TARGET_FILE:fendrel> -o fendrel-core-translated.js
    COMMAND sed -i "1s/^function instantiate(/function fendrelCore(/" fendrel-core-translated.js
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${TERSER} fendrel-core-translated.js --compress passes=2
            --mangle -o ${site}/fendrel-core.js
    DEPENDS fendrel VERBATIM)

# The page's script, its three parts minified into one by terser, in a function of its
# own; and the page with that script, its stylesheet and the label as the exercise
# shows it at its start inside, written by the module itself.
set(scripts view/web/pagestart.js view/web/keypad.js view/web/page.js)
list(TRANSFORM scripts PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
set(web ${CMAKE_CURRENT_SOURCE_DIR}/data/web)
find_program(NODEJS node REQUIRED)
add_custom_command(OUTPUT ${site}/index.html BYPRODUCTS fendrel.js
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${TERSER} ${scripts} --compress passes=2 --mangle
            --enclose -o fendrel.js
    COMMAND ${NODEJS} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/writepage.js ${web}/index.html ${web}/fendrel.css fendrel.js
            $<TARGET_FILE:fendrel> ${site}/index.html
    DEPENDS fendrel ${scripts} ${web}/index.html ${web}/fendrel.css ${CMAKE_CURRENT_SOURCE_DIR}/cmake/writepage.js
    VERBATIM)

# Its web app manifest, and the icons made from the same SVG as the desktops': the SVG
# itself for every size, and a PNG of 192 pixels for the systems that want one, its
# bytes packed as tightly as zopflipng can without changing a pixel.
set(svg ${CMAKE_CURRENT_SOURCE_DIR}/data/${FENDREL_APP_ID}.svg)
set(icons manifest.webmanifest ${FENDREL_APP_ID}.svg icon-192.png)
list(TRANSFORM icons PREPEND ${site}/ OUTPUT_VARIABLE icon_files)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ZOPFLIPNG zopflipng REQUIRED)
add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E copy ${web}/manifest.webmanifest ${svg} ${site}
    COMMAND ${RSVG_CONVERT} -w 192 -h 192 ${svg} -o icon-192-drawn.png
    COMMAND ${ZOPFLIPNG} -y --iterations=15 --filters=0me icon-192-drawn.png ${site}/icon-192.png
    DEPENDS ${web}/manifest.webmanifest ${svg} VERBATIM)
set(page_files ${site}/index.html ${icon_files})
set(files fendrel.wasm index.html ${icons})
# The service worker keeps the JavaScript core only for a page that runs it.
add_custom_command(OUTPUT ${site}/sw.js
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${web}/sw.js.in -DOUTPUT=sw.js -DFENDREL_VERSION=${PROJECT_VERSION} "-DFILES=${files}"
            -DLATER=fendrel-core.js -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/webcache.cmake
    DEPENDS fendrel ${page_files} ${site}/fendrel-core.js ${web}/sw.js.in ${CMAKE_CURRENT_SOURCE_DIR}/cmake/webcache.cmake
    WORKING_DIRECTORY ${site} VERBATIM)

# What a static web host needs, and nothing else: the zip holds exactly the files of
# site/, in a fixed order and with fixed times, so that it is the same for the same
# source.
set(zip ${CMAKE_CURRENT_BINARY_DIR}/fendrel-${PROJECT_VERSION}-web.zip)
list(TRANSFORM files PREPEND ${site}/ OUTPUT_VARIABLE site_files)
add_custom_command(OUTPUT ${zip}
    COMMAND ${FENDREL_ZIP} ${zip} ${site_files} ${site}/fendrel-core.js ${site}/sw.js
    DEPENDS ${site}/sw.js ${CMAKE_CURRENT_SOURCE_DIR}/cmake/zip.py VERBATIM)
add_custom_target(fendrel_site ALL DEPENDS ${zip})

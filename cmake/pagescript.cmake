# SPDX-License-Identifier: MIT
# Writes the page's script: its parts minified into one function by terser, given the
# module's digest, under which the page keeps the module's bytes.
# Run as: cmake -DTERSER=terser -DMODULE=fendrel.wasm -DOUTPUT=fendrel.js "-DSCRIPTS=a.js;b.js" -P pagescript.cmake
file(SHA256 ${MODULE} digest)
string(SUBSTRING ${digest} 0 16 digest)
execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
                        ${TERSER} ${SCRIPTS} --compress passes=2 --mangle --enclose --define "moduleDigest='${digest}'"
                        -o ${OUTPUT}
                COMMAND_ERROR_IS_FATAL ANY)

# Writes OUTPUT, which defines Bake::Fingerprint: for each folder under tools/bake, a hash of its code and of the
# baker's code and the engine's asset formats (assets/*Data) that it includes. The rest of the engine is left out, so
# that work on it bakes nothing again.
cmake_minimum_required(VERSION 3.25)

function(fingerprint result folder)
    file(GLOB_RECURSE pending ${folder}/*.h ${folder}/*.cpp)
    set(seen ${pending})
    set(hashes)
    while(pending)
        list(POP_FRONT pending file)
        file(MD5 ${file} hash)
        string(APPEND hashes ${hash})
        file(STRINGS ${file} includes REGEX "^#include \"(bake/.*|engine/.*Data)\\.h\"")
        list(TRANSFORM includes REPLACE "^#include \"(.*)\\.h\".*" "\\1")
        foreach(stem ${includes})
            foreach(used tools/${stem}.h tools/${stem}.cpp src/${stem}.h src/${stem}.cpp)
                if(EXISTS ${ROOT}/${used} AND NOT ${ROOT}/${used} IN_LIST seen)
                    list(APPEND seen ${ROOT}/${used})
                    list(APPEND pending ${ROOT}/${used})
                endif()
            endforeach()
        endforeach()
    endwhile()
    string(MD5 hash "${hashes}")
    set(${result} ${hash} PARENT_SCOPE)
endfunction()

set(cases)
file(GLOB folders RELATIVE ${ROOT}/tools/bake ${ROOT}/tools/bake/*)
foreach(folder ${folders})
    if(IS_DIRECTORY ${ROOT}/tools/bake/${folder})
        fingerprint(hash ${ROOT}/tools/bake/${folder})
        string(APPEND cases "    if (folder == \"${folder}\") return \"${hash}\";\n")
    endif()
endforeach()

file(WRITE ${OUTPUT} "#include \"bake/pipeline/Compilers.h\"

std::string_view Bake::Fingerprint(std::string_view folder) {
${cases}    throw std::logic_error(\"no folder of that name in tools/bake\");
}
")

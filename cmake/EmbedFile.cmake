# cmake -DINPUT=file -DOUTPUT=source.cpp -DHEADER=header.h -DSYMBOL=name -P EmbedFile.cmake
# Writes a C++ source defining the bytes of INPUT as Vermora::SYMBOL and their count as Vermora::SYMBOLSize.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
if(digits EQUAL 0)
    message(FATAL_ERROR "${INPUT} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}.\n#include \"${HEADER}\"\n\nnamespace Vermora\n{\nconst unsigned char ${SYMBOL}[] = {\n    ${bytes}};\nconst std::size_t ${SYMBOL}Size = sizeof(${SYMBOL});\n} // namespace Vermora\n")

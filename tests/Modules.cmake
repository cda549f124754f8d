# Which libraries each module's test program links. Add a line when a module gets tests.
vermora_module_tests(zloat vermora_zloat)
# World numbers are integer code: the zloat library's object code holds no floating-point instruction.
find_program(VERMORA_OBJDUMP NAMES objdump REQUIRED)
add_test(NAME ZloatObjectCode.HasNoFloatingPointInstructions
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${VERMORA_OBJDUMP} -DLIBRARY=$<TARGET_FILE:vermora_zloat>
        -P ${CMAKE_SOURCE_DIR}/cmake/CheckNoFloatCode.cmake)
# Engine tests open windows on the one X display: one at a time.
vermora_module_tests(engine LOCK display corvane vermora_pack)
vermora_module_tests(common vermora_common vermora_pack)
vermora_module_tests(game vermora_game)
vermora_module_tests(tools vermora_common vermora_pack)
vermora_module_tests(core vermora_core)

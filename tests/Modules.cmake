# Which libraries each module's test program links. Add a line when a module gets tests.
vermora_module_tests(zloat vermora_zloat)
# World numbers are integer code: the zloat library's object code holds no floating-point instruction.
find_program(VERMORA_OBJDUMP NAMES objdump REQUIRED)
add_test(NAME ZloatObjectCode.HasNoFloatingPointInstructions
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${VERMORA_OBJDUMP} -DLIBRARY=$<TARGET_FILE:vermora_zloat>
        -P ${CMAKE_SOURCE_DIR}/cmake/CheckNoFloatCode.cmake)
# The check itself finds x87 code and scalar floating-point code in a library that has them, and
# on 32-bit x86 the calls g++ makes for float arithmetic under the zloat library's flag.
add_library(vermora_test_X87Code STATIC support/floatcode/X87Code.cpp)
add_library(vermora_test_ScalarCode STATIC support/floatcode/ScalarCode.cpp)
set(floatFixtures X87 Scalar)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_library(vermora_test_RoutineCode STATIC support/floatcode/ScalarCode.cpp)
    target_compile_options(vermora_test_RoutineCode PRIVATE -mgeneral-regs-only)
    list(APPEND floatFixtures Routine)
endif()
foreach(fixture IN LISTS floatFixtures)
    add_test(NAME ZloatObjectCode.CheckFinds${fixture}Code
        COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${VERMORA_OBJDUMP} -DLIBRARY=$<TARGET_FILE:vermora_test_${fixture}Code>
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckNoFloatCode.cmake)
    set_tests_properties(ZloatObjectCode.CheckFinds${fixture}Code PROPERTIES
        PASS_REGULAR_EXPRESSION "floating-point (instruction|routine)")
endforeach()
# Engine tests open windows on the one X display: one at a time.
vermora_module_tests(engine LOCK display corvane corvane_recording vermora_pack vermora_test_display
    vermora_test_DesktopLibraryLeaks shim_d3d11_fake)
vermora_module_tests(common vermora_common vermora_pack)
vermora_module_tests(game vermora_game)
vermora_module_tests(tools vermora_common vermora_pack vermora_soundgen vermora_art)
vermora_module_tests(core vermora_core vermora_menus vermora_dialogues)
# The game flow's tests play levels with the game tests' pilots.
if(TARGET tests_core)
    target_sources(tests_core PRIVATE game/support/LevelPlayer.cpp game/support/StateHash.cpp game/support/FakeViewer.cpp)
endif()
vermora_module_tests(menus vermora_menus)
vermora_module_tests(account vermora_account)
vermora_module_tests(input vermora_input vermora_test_BusLibraryLeaks)
vermora_module_tests(dialogues vermora_dialogues vermora_game)
vermora_module_tests(shim/bass shim_bass vermora_soundgen)
vermora_module_tests(render/sound vermora_sound vermora_soundgen vermora_test_DesktopLibraryLeaks)
# Platform layers; the OpenGL one opens windows and contexts on the shared X display.
vermora_module_tests(shim/wgl LOCK display shim_wgl vermora_test_display vermora_test_DesktopLibraryLeaks)
vermora_module_tests(shim/xinput shim_xinput vermora_test_BusLibraryLeaks)
vermora_module_tests(shim/steam shim_steam)
vermora_module_tests(shim/crashrpt shim_crashrpt)
# The program: start-up and shut-down open the game window on the shared X display.
vermora_module_tests(app vermora_app corvane_recording vermora_pack vermora_shaders shim_d3d11_fake
    vermora_test_display png X11 Xtst)
# The program tests run the built program; the whole-game tests drive its window with XTEST input and
# write screenshots as PNG.
if(TARGET tests_app)
    add_dependencies(tests_app Vermora)
    target_link_libraries(tests_app PRIVATE vermora_art vermora_soundgen)
    # The ten-minute soak of the running game, not part of the ordinary test run (ctest -L soak); the
    # ordinary run has its 30-second form.
    add_test(NAME Soak.TenMinutes COMMAND tests_app --gtest_filter=Soak.*)
    set_tests_properties(Soak.TenMinutes PROPERTIES LABELS soak TIMEOUT 1500
        ENVIRONMENT "VERMORA_SOAK_SECONDS=600;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=0")
endif()
# Draw engine tests open windows; the pixel tests draw on Mesa and compare with a PNG.
vermora_module_tests(DrawEngine LOCK display vermora_drawengine corvane_recording vermora_pack png vermora_shaders shim_d3d11_fake
    vermora_test_display vermora_test_DesktopLibraryLeaks)
# The renderer, its frames, fader, fonts, preloader and screens, over the recording backend and on Mesa.
vermora_module_tests(render/renderer LOCK display vermora_render vermora_game_test_support corvane_recording vermora_pack png vermora_test_display
    vermora_test_DesktopLibraryLeaks)
# The screens over the game and the editor view draw through the draw engine over the recording backend; the
# screenshots use Mesa. Both read the data set's texts and levels and share the view fixture.
file(GLOB view_support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/DrawEngine/support/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/render/support/*.cpp)
foreach(views IN ITEMS screens editor)
    vermora_module_tests(render/${views} LOCK display vermora_render vermora_game_test_support corvane_recording vermora_pack
        png vermora_test_display vermora_test_DesktopLibraryLeaks)
    if(TARGET tests_render_${views})
        add_dependencies(tests_render_${views} vermora_data)
        target_sources(tests_render_${views} PRIVATE ${view_support})
    endif()
endforeach()
# The scene's tests play the data set's levels through the game tests' support code; the screenshots
# draw on Mesa.
vermora_library(vermora_game_test_support DIRS game/support LIBS vermora_game GTest::gtest)
target_compile_definitions(vermora_game_test_support PRIVATE VERMORA_BINARY_DIR="${CMAKE_BINARY_DIR}")
vermora_module_tests(render/scene LOCK display vermora_render vermora_game_test_support corvane_recording vermora_pack png
    vermora_test_display vermora_test_DesktopLibraryLeaks)
target_sources(tests_render_scene PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/DrawEngine/support/EngineFixture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/DrawEngine/support/DrawingFixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/DrawEngine/support/TestFont.cpp)

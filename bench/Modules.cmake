# Which libraries each module's benchmark program links.
vermora_module_bench(zloat vermora_zloat)
vermora_module_bench(engine corvane)
vermora_module_bench(common vermora_common vermora_pack)
vermora_module_bench(game vermora_game)
vermora_module_bench(DrawEngine vermora_drawengine)
# A track change while the mixer plays.
vermora_module_bench(shim/bass shim_bass vermora_soundgen)
# The scene's frame cost on the recording backend, over the game bench's busy level.
if(TARGET corvane_recording AND TARGET vermora_game_test_support)
    vermora_module_bench(render vermora_render corvane_recording vermora_pack)
    target_sources(bench_render PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/game/BusyLevel.cpp)
    target_compile_definitions(bench_render PRIVATE VERMORA_BINARY_DIR="${CMAKE_BINARY_DIR}")
endif()
# The running program under Xvfb: a frame probe preloaded into it, the whole-game tests' harness driving it,
# and a bare SDL2 + OpenGL program as the yardstick of its frame rate.
if(TARGET vermora_test_display AND TARGET Vermora)
    add_library(vermora_frame_probe MODULE ${CMAKE_CURRENT_SOURCE_DIR}/app/probe/FrameProbe.cpp)
    target_link_libraries(vermora_frame_probe PRIVATE vermora_options PkgConfig::SDL2 ${CMAKE_DL_LIBS})
    add_executable(vermora-bare-quads ${CMAKE_CURRENT_SOURCE_DIR}/app/bare/BareQuads.cpp)
    target_link_libraries(vermora-bare-quads PRIVATE vermora_options PkgConfig::SDL2 PkgConfig::GLEW GL)
    file(GLOB harness CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/app/support/*.cpp)
    add_executable(bench_app ${CMAKE_CURRENT_SOURCE_DIR}/app/ProgramBench.cpp ${harness}
                             ${CMAKE_SOURCE_DIR}/tests/app/LeakSuppressions.cpp)
    target_link_libraries(bench_app PRIVATE vermora_options vermora_test_display vermora_art vermora_soundgen
                                            vermora_pack png X11 Xtst
                                            benchmark::benchmark
                                            benchmark::benchmark_main)
    target_compile_definitions(bench_app PRIVATE VERMORA_BINARY_DIR="${CMAKE_BINARY_DIR}"
        VERMORA_FRAME_PROBE_LIBRARY="$<TARGET_FILE:vermora_frame_probe>"
        VERMORA_BARE_QUADS="$<TARGET_FILE:vermora-bare-quads>")
    add_dependencies(bench_app Vermora vermora_frame_probe vermora-bare-quads)
endif()

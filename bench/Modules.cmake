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

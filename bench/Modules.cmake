# Which libraries each module's benchmark program links.
vermora_module_bench(zloat vermora_zloat)
vermora_module_bench(engine corvane)
vermora_module_bench(common vermora_common vermora_pack)
vermora_module_bench(game vermora_game)
vermora_module_bench(DrawEngine vermora_drawengine)

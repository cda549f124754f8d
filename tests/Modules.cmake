# Which libraries each module's test program links. Add a line when a module gets tests.
vermora_module_tests(zloat vermora_zloat)
# Engine tests open windows on the one X display: one at a time.
vermora_module_tests(engine LOCK display corvane corvane_recording vermora_pack shim_d3d11_fake)
vermora_module_tests(common vermora_common vermora_pack)
vermora_module_tests(game vermora_game)
vermora_module_tests(tools vermora_common vermora_pack vermora_soundgen)
vermora_module_tests(core vermora_core)
vermora_module_tests(menus vermora_menus)
vermora_module_tests(account vermora_account)
vermora_module_tests(input vermora_input)
vermora_module_tests(dialogues vermora_dialogues vermora_game)
vermora_module_tests(shim/bass shim_bass vermora_soundgen)
vermora_module_tests(render/sound vermora_sound vermora_soundgen)

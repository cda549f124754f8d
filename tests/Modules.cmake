# Which libraries each module's test program links. Add a line when a module gets tests.
vermora_module_tests(zloat vermora_zloat)
# Engine tests open windows on the one X display: one at a time.
vermora_module_tests(engine LOCK display corvane vermora_pack)
vermora_module_tests(common vermora_common vermora_pack)
vermora_module_tests(game vermora_game)
vermora_module_tests(tools vermora_common vermora_pack)
vermora_module_tests(core vermora_core)
vermora_module_tests(menus vermora_menus)
# Platform layers; the OpenGL one opens windows and contexts on the shared X display.
vermora_module_tests(shim/wgl LOCK display shim_wgl X11)
vermora_module_tests(shim/xinput shim_xinput)
vermora_module_tests(shim/steam shim_steam)
vermora_module_tests(shim/crashrpt shim_crashrpt)

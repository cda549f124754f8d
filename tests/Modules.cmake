# Which libraries each module's test program links. Add a line when a module gets tests.
vermora_module_tests(zloat vermora_zloat)
# Engine tests open windows on the one X display: one at a time.
vermora_module_tests(engine LOCK display corvane vermora_pack)
vermora_module_tests(common vermora_common vermora_pack)
vermora_module_tests(game vermora_game)
vermora_module_tests(tools vermora_common vermora_pack)
vermora_module_tests(core vermora_core vermora_menus vermora_dialogues)
# The game flow's tests play levels with the game tests' pilots.
if(TARGET tests_core)
    target_sources(tests_core PRIVATE game/support/LevelPlayer.cpp game/support/StateHash.cpp game/support/FakeViewer.cpp)
endif()
vermora_module_tests(menus vermora_menus)
vermora_module_tests(account vermora_account)
vermora_module_tests(input vermora_input)
vermora_module_tests(dialogues vermora_dialogues vermora_game)

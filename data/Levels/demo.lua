-- The level behind the menus: computer worms only.
IsMapWithoutPlayer = true
Music = "menu"
CanReplay = false

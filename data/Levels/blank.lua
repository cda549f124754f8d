-- The script of a new level made in the editor.
Music = "level_calm"

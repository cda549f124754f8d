#pragma once

// Element, attribute and value names of a level ("box") file, shared by its reader and writer.
namespace Vermora::Game::LevelFormat {

// Root: "width" and "height" count cells of 240 world units.
inline constexpr const char* MapElement = "map";
inline constexpr const char* WidthAttribute = "width";
inline constexpr const char* HeightAttribute = "height";

// Children of the root, in the order the reader takes them.
inline constexpr const char* FrontTerrainElement = "front-terrain";
inline constexpr const char* BackTerrainElement = "back-terrain";
inline constexpr const char* RampElement = "ramp";
inline constexpr const char* FrontObjectsElement = "front-objects";
inline constexpr const char* BackObjectsElement = "back-objects";

// Terrain grids: each "row" holds one column, each "cell" one cell of it.
inline constexpr const char* RowElement = "row";
inline constexpr const char* CellElement = "cell";
inline constexpr const char* TerrainAttribute = "terrain";
inline constexpr const char* TileAttribute = "tile";
inline constexpr const char* VariationAttribute = "variation";

// Ramp: corner cells (0, 0), (C-1, 0), (0, R-1), (C-1, R-1), then the four sides.
inline constexpr const char* CornersElement = "corners";
inline constexpr const char* TopElement = "top";
inline constexpr const char* BottomElement = "bottom";
inline constexpr const char* LeftElement = "left";
inline constexpr const char* RightElement = "right";
inline constexpr const char* ObjectAttribute = "object";
inline constexpr const char* LampWord = "lamp";
inline constexpr const char* HumidifierWord = "humidifier";
inline constexpr const char* NothingWord = "nothing";

// Objects: every child of an object layer is one object, whatever its name.
inline constexpr const char* ObjectElement = "object";
inline constexpr const char* KindAttribute = "kind";
inline constexpr const char* XAttribute = "x";
inline constexpr const char* YAttribute = "y";
inline constexpr const char* SizeAttribute = "size";
inline constexpr const char* DirectionAttribute = "direction";
inline constexpr const char* SpeedAttribute = "speed";
inline constexpr const char* NameAttribute = "name";
inline constexpr const char* Player1Attribute = "is-player1"; // presence counts, whatever the value
inline constexpr const char* Player2Attribute = "is-player2";

// Extra attributes of some kinds ("width", "height" and "variation" as above).
inline constexpr const char* RustyAttribute = "is-rusty";
inline constexpr const char* MountAttribute = "has-mount";
inline constexpr const char* TypeAttribute = "type";
inline constexpr const char* InPotAttribute = "is-in-pot";
inline constexpr const char* BrightnessAttribute = "brightness";
inline constexpr const char* OneStandOnlyAttribute = "one-stand-only";

// Worms and larvae.
inline constexpr const char* LengthAttribute = "length";
inline constexpr const char* EatingAttribute = "eating";
inline constexpr const char* TargetingAttribute = "targeting";
inline constexpr const char* PathElement = "path";
inline constexpr const char* RouteElement = "route";
inline constexpr const char* PointElement = "point";

// The level script lies beside the box file: its path with the last three characters
// replaced by this; a newly saved level gets a copy of the blank script.
inline constexpr const char* ScriptExtension = "lua";
inline constexpr const char* BlankScriptPath = "Levels/blank.lua";

// The terrain set every terrain layer loads.
inline constexpr const char* TerrainSetPath = "Levels/terrain.xml";

// Defaults of terrain cells without attributes.
inline constexpr int FrontTerrainDefault = 0;
inline constexpr int BackTerrainDefault = 6;
inline constexpr int TileDefault = 15;

} // namespace Vermora::Game::LevelFormat

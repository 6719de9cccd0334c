// Anchor of the game's script library: the game folders add their scripts
// beside it, each registering itself with one SEA_REGISTER line.

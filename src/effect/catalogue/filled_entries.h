// The entries of the catalogue (effect/factory/catalogue_entries.h) that the game catalogue fills,
// each line copied from there unchanged and kept in name order; the family that builds the class
// defines the entry (`game_catalogue_t::Name`) in its own folder.
// ORVANE_CATALOGUE_ENTRY(return type, name, (parameters), (arguments))

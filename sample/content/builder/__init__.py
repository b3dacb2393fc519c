"""Writes the game's content formats from short descriptions."""

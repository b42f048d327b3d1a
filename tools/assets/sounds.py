"""Renders the music and the effects."""


def jobs():
    """One callable per sound; each returns a map from output name to the file in the cache."""
    return []

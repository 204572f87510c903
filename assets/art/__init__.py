"""Drawings of the game's pictures, one module per subject.

Every module here is imported by the archive build; a module registers its
drawings with paint.drawing (see assets/README.md).
"""

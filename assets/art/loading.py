"""Image 280, the loading picture: the robot hovering on its propeller.

The loading screen swings it about its centre, so the robot is centred with
room to turn, and every edge is a solid outline (the mask is a hard cut).
"""

from paint import drawing
from .robot import draw_robot


@drawing(280)
def loading_picture(ctx, w, h, n):
    # blades to feet is about 78 robot units; centre that span and leave a
    # margin so the swing (up to about 18 degrees) keeps clear of the text
    scale = (h - 12) / 80.0
    draw_robot(ctx, w / 2, h / 2 + 38.5 * scale, scale, facing="front", spin=0.08, line=2.6)

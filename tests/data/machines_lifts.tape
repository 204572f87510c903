# The lifts room's play: the robot stands still while the lift core
# demonstrates at the marker and fires its first volley at it.
105 -

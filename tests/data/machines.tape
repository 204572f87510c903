# The machines room's play: the robot stands while the pod runs.
120 -

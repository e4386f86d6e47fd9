"""A small kit of physical sound models from which every effect of the game is built."""

"""The art studio's kit: everything a room recipe needs to model, light and render a scene."""

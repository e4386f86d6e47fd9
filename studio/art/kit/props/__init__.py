"""Props: furniture and fittings built at the origin, facing -y, standing on z = 0, sizes in metres."""

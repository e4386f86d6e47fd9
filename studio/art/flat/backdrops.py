"""Stub."""

PICTURES = {}

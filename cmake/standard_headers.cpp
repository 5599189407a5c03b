// The one source of the target that makes the standard headers' precompiled header.

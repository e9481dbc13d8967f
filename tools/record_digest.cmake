# Writes the SHA-256 digest of FILE into DIGEST, as sha256sum does; the game
# loads a level module only when its bytes still have this digest.
# Run: cmake -DFILE=<module> -DDIGEST=<digest file> -P record_digest.cmake
file(SHA256 ${FILE} digest)
get_filename_component(name ${FILE} NAME)
file(WRITE ${DIGEST} "${digest}  ${name}\n")

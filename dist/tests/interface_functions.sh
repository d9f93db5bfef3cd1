# Prints "<dll> <function>" for every interface function listed in the given module-definition
# files, the DLL name in lower case.
interface_functions() {
    awk '/^LIBRARY/ { library = tolower($2); listing = 0; next }
         /^EXPORTS/ { listing = 1; next }
         listing && NF { print library, $1 }' "$@"
}

# Writes OUTPUT, a C++ source that defines the FormResource VARIABLE named NAME holding the text of
# INPUT. Run with cmake -P at build time.
file(READ "${INPUT}" text)
file(WRITE "${OUTPUT}"
    "#include \"form_resource.h\"\n\n"
    "extern const FormResource ${VARIABLE};\n"
    "const FormResource ${VARIABLE}{\"${NAME}\", R\"form_resource(${text})form_resource\"};\n")

/* A stand-in for the library as the NDK builds it: a shared library that
   needs only Android's own libraries, made with the host's compiler. */
int qrvproxy_standin_answer(int value)
{
    return value * 2 + 1;
}

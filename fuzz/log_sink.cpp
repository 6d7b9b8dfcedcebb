// The fuzz targets run without the Android log; its lines are dropped.
extern "C" int __android_log_write(int, const char*, const char*)
{
    return 1;
}

extern "C" int __android_log_print(int, const char*, const char*, ...)
{
    return 1;
}

// Xerces-C is linked from its static archive. Its network accessor is
// written on libcurl, and linking libcurl would load it and its TLS, LDAP
// and Kerberos libraries, some twenty-five of them, at every start of every
// program, before main() runs. Our documents never reach out to the network:
// EnsureXmlPlatform removes the accessor as soon as Xerces has made it, so
// of these entry points only curl_global_init and curl_global_cleanup are
// ever called. Each answers as libcurl does when it cannot do the work (an
// error code, no handle).

namespace {

// libcurl's CURLE_FAILED_INIT and CURLM_BAD_HANDLE.
constexpr int EasyFailed = 2;
constexpr int MultiBadHandle = 1;

} // namespace

extern "C" {

int curl_global_init(long)
{
    return EasyFailed;
}

void curl_global_cleanup()
{
}

void *curl_easy_init()
{
    return nullptr;
}

void curl_easy_cleanup(void *)
{
}

int curl_easy_setopt(void *, int, ...)
{
    return EasyFailed;
}

int curl_easy_getinfo(void *, int, ...)
{
    return EasyFailed;
}

void *curl_multi_init()
{
    return nullptr;
}

int curl_multi_cleanup(void *)
{
    return MultiBadHandle;
}

int curl_multi_add_handle(void *, void *)
{
    return MultiBadHandle;
}

int curl_multi_remove_handle(void *, void *)
{
    return MultiBadHandle;
}

int curl_multi_perform(void *, int *running)
{
    if (running)
        *running = 0;
    return MultiBadHandle;
}

int curl_multi_fdset(void *, void *, void *, void *, int *maxFd)
{
    if (maxFd)
        *maxFd = -1;
    return MultiBadHandle;
}

int curl_multi_timeout(void *, long *timeout)
{
    if (timeout)
        *timeout = -1;
    return MultiBadHandle;
}

void *curl_multi_info_read(void *, int *queued)
{
    if (queued)
        *queued = 0;
    return nullptr;
}

void *curl_slist_append(void *, const char *)
{
    return nullptr;
}

void curl_slist_free_all(void *)
{
}

} // extern "C"
